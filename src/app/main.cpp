/*
 * Runs the event loop if start-up succeeds; otherwise exits with 0.
 */
#include "CVitrinoApp.h"

int main(int argc, char** argv) {
    vitrino::CVitrinoApp application(argc, argv);
    if (!application.InitInstance())
        return 0;
    return application.Run();
}
