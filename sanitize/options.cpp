// SPDX-License-Identifier: GPL-3.0-or-later
// The sanitizers' settings, compiled into every program of a sanitizer build
// so that a test, the build's bank check and a program started by hand all
// report alike. Options given in the environment still apply on top.

extern "C" {

// NOLINTBEGIN(bugprone-reserved-identifier): the runtimes look these names up.
// intercept_tls_get_addr=0: GCC 12's runtime takes a block of dynamic TLS
// that happens to start 16 bytes past a page boundary for one with an old
// glibc header, reads a length from before it, and LeakSanitizer's tracer
// then dies at exit with "Tracer caught signal 11", now and then, in a
// program that leaks nothing.
const char *__asan_default_options()
{
    return "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:"
           "intercept_tls_get_addr=0";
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
