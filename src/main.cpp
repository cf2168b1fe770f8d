#include <cstdlib>

#include "app/App.h"

wxIMPLEMENT_APP_NO_MAIN(klApp);

int main(int argc, char** argv)
{
    // The game draws nothing with OpenGL, yet GTK opens the system's GL driver at start-up only to
    // choose its window visuals. Without a graphics card that driver is LLVM's software renderer:
    // some 50 MB of the game's memory and a slower start. A player who sets GDK_GL keeps their choice.
    setenv("GDK_GL", "disable", 0);
    return wxEntry(argc, argv);
}
