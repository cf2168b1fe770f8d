/*
 * Forwards the model's progress calls to the application, where hiding means switching its
 * progress display off.
 */
#include "app/AppProgress.h"

#include "app/App.h"

int klAppProgress::GetProgress() const
{
    return m_app.GetProgressValue();
}

void klAppProgress::UpdateProgress(int value)
{
    m_app.UpdateProgress(value);
}

void klAppProgress::HideProgress()
{
    m_app.ShowProgress(false);
}
