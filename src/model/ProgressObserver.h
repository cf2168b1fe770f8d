#pragma once
// Long work (cutting a puzzle) reports how far it is, 0 to 100, to whoever shows it; the model
// knows nothing of dialogs.

class klProgressObserver
{
public:
    virtual ~klProgressObserver() = default;

    /// The value last shown.
    virtual int GetProgress() const = 0;
    virtual void UpdateProgress(int value) = 0;
    /// Called before a message about a failure is shown.
    virtual void HideProgress() = 0;
};
