#include "app/App.h"

wxIMPLEMENT_APP(klApp);
