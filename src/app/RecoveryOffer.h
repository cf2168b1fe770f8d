#pragma once
// After a run that did not end properly (a crash, a kill, a power cut), the game offers to go on
// with the puzzle that was being played, from its recovery copy.

#include <wx/string.h>

class klSettings;
class wxDocManager;
struct klRecoveryNote;

/// After an unclean exit, when the recovery folder holds a copy, asks the player whether to
/// continue that puzzle: Yes opens it as the player's puzzle, No deletes the copy. A copy that
/// cannot be read is kept aside under a new name, and the player is told so in one message.
/// True when the puzzle was opened.
bool klOfferRecovery(wxDocManager& manager, const klSettings& settings, const wxString& folder);

/// The question the player is asked, naming the puzzle and when it last changed.
wxString klRecoveryQuestion(const klRecoveryNote& note);
