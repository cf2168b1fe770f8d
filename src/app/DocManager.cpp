#include "app/DocManager.h"

wxIMPLEMENT_DYNAMIC_CLASS(klDocManager, wxDocManager);
