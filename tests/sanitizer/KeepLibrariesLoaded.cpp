// Sanitizer builds only: shared libraries stay loaded until the process
// ends. Mesa unloads its driver when the GL context goes, and a leak check at
// exit then sees only an unknown module where the driver's allocations came
// from, which no suppression can name. Defined in the executable, this
// dlclose takes the place of the C library's for every library.
extern "C" int dlclose(void*) { return 0; }
