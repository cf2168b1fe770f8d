/*
 * Registers the abstract cache base with wxWidgets' run-time class information.
 */
#include "browser/FileBrowserCacheBase.h"

wxIMPLEMENT_ABSTRACT_CLASS(wxFileBrowserCacheBase, wxObject);
