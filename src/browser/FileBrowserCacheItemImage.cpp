/*
 * Registers the picture item with wxWidgets' run-time class information.
 */
#include "browser/FileBrowserCacheItemImage.h"

wxIMPLEMENT_CLASS(wxFileBrowserCacheItemImage, wxFileBrowserCacheItem);
