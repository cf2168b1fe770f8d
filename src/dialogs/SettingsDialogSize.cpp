#include "dialogs/SettingsDialogSize.h"

wxSize klSettingsDialogMinimumSize(int pixelsPerInch)
{
    // Whole-number arithmetic, so that the factor 1.14 gives 399 and not 398.99... truncated.
    const int numerator = pixelsPerInch == 120 ? 114 : pixelsPerInch;
    const int denominator = pixelsPerInch == 120 ? 100 : 96;
    return wxSize(350 * numerator / denominator, 390 * numerator / denominator);
}
