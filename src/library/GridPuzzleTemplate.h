#pragma once
// The template of a grid puzzle: a picture for the grid cutter.

#include "library/PuzzleTemplate.h"

class klGridPuzzleTemplate : public klPuzzleTemplate
{
public:
    explicit klGridPuzzleTemplate(klPuzzleTemplateDocument* owner = nullptr) : klPuzzleTemplate(owner, 1) {}

    bool Read(const klTemplateFile& file) override;

private:
    wxDECLARE_DYNAMIC_CLASS(klGridPuzzleTemplate);
};
