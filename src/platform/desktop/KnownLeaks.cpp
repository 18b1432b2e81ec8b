#ifdef __SANITIZE_ADDRESS__

/// Tells the leak checker of two libraries that keep their tables until the process ends, by pointers it cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

#endif
