// The game's entry point.
#include <cstdio>

int main() {
    std::puts("vendange " VENDANGE_VERSION);
    return 0;
}
