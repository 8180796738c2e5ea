/*
 * Hands adventure_main to screen::run_in_window as the program's entry.
 */
#include "adventure/adventure_main.h"
#include "screen/x11/window.h"

int main() { screen::run_in_window(adventure::adventure_main); }
