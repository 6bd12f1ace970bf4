// The sanitizers' settings, compiled into every program of a sanitizer build
// so that a test, the build's bank check and a program started by hand all
// report alike. Options given in the environment still apply on top.

extern "C" {

// NOLINTBEGIN(bugprone-reserved-identifier): the runtimes look these names up.
const char *__asan_default_options()
{
    return "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}

const char *__lsan_default_options()
{
    return "suppressions=" VELT_LSAN_SUPPRESSIONS;
}
// NOLINTEND(bugprone-reserved-identifier)
}
