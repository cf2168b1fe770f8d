#pragma once
// The application's progress dialog as seen by long work in the model (cutting, opening).

#include "model/ProgressObserver.h"

class klApp;

class klAppProgress : public klProgressObserver
{
public:
    explicit klAppProgress(klApp& app) : m_app(app) {}

    int GetProgress() const override;
    void UpdateProgress(int value) override;
    void HideProgress() override;

private:
    klApp& m_app;
};
