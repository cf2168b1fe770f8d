#pragma once
// Thumbnails of the game's files for the desktop's file managers. A puzzle file shows its
// assembled picture with the pieces' outlines as the puzzle draws them (a "Smart Outline" puzzle
// leaves out the sides already connected, so the player's progress shows); a template shows its
// picture. The assembled picture rather than a tray: scattered pieces at a few pixels each are a
// noise nobody recognises, while the picture is what the player chose the puzzle by.
//
// A thumbnailer runs on every file a player browses, so nothing is cut: the pieces of an assembled
// puzzle cover its picture exactly, so the thumbnail is the stored picture, decoded no larger than
// needed, with only the outlines drawn at the puzzle's own size, a band at a time, and scaled down
// with it. Memory stays small whatever size the file claims.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "raster/RasterImage.h"

/// No thumbnail is larger than this on its larger side, whatever size is asked for.
constexpr int klMaxThumbnailSide = 4096;

/// The size of the thumbnail of a picture of that size: its larger side at most maxSide (and
/// klMaxThumbnailSide), the aspect kept, never larger than the picture itself.
wxSize klThumbnailSize(const wxSize& picture, int maxSide);

/// The thumbnail of the puzzle file or template at path, told apart by their contents. False,
/// with error set to the game's one-line message, for a file that is neither or that the game
/// could not open either.
bool klDrawThumbnail(const wxString& path, int maxSide, klRasterImage& thumbnail, wxString& error);

/// Draws the thumbnail and writes it as PNG to output through a temporary file beside it: output
/// is only ever replaced by a whole thumbnail, and stays as it was on any failure.
bool klSaveThumbnail(const wxString& path, const wxString& output, int maxSide, wxString& error);
