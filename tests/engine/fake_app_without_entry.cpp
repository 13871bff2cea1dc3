// A library that loads but exports no application entry point.
extern "C" __attribute__((visibility("default"))) int velmor_not_the_entry() {
    return 1;
}
