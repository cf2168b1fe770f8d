/*
 * An override above 0 replaces wxDisplayDepth; 0 or less leaves the real depth.
 */
#include "platform/DisplayInfo.h"

#include <wx/gdicmn.h>

namespace {
int g_depthOverride = 0;
}

int klGetDisplayDepth()
{
    return g_depthOverride > 0 ? g_depthOverride : wxDisplayDepth();
}

void klSetDisplayDepthOverride(int depth)
{
    g_depthOverride = depth;
}
