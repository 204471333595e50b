// A small shared library for the background-loading test.
extern "C" __attribute__((visibility("default"))) int orlenta_test_answer() { return 42; }
