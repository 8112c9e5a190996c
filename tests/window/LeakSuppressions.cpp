// The leak checker's suppressions for this test program, built in so they hold however the tests are
// started (ctest, a shell, a debugger): the same list as lsan.supp, which the games these tests start get
// through LSAN_OPTIONS. Only the system's graphics and desktop libraries are named; see lsan.supp.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM-15.so\n"
           "leak:libglapi.so\n"
           "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libfontconfig.so\n";
}
