#pragma once
// File-type patterns of the browser's filter ("*.jp*;*.png") matched the way the game always
// matched them: regardless of case, so that a camera's IMG_0001.JPG is a JPEG file too.

#include <wx/string.h>

/// Whether name matches one of the semicolon-separated wildcard patterns, ignoring case.
bool klMatchesFilePatterns(const wxString& name, const wxString& patterns);
