#pragma once
// The tick of autocomplete: every 30 milliseconds the tray moves the flying piece on.

#include <wx/timer.h>

class klTrayAssist;

class klAutocompleteTimer : public wxTimer
{
public:
    /// Milliseconds between two ticks.
    static constexpr int kInterval = 30;

    explicit klAutocompleteTimer(klTrayAssist& assist) : m_assist(assist) {}
    void Notify() override;

private:
    klTrayAssist& m_assist;
};
