#include "adventure/adventure_main.h"
#include "screen/window.h"

int main(int argc, char** argv) {
    screen::run_in_window(argc, argv, adventure::adventure_main);
}
