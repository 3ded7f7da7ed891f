// The play-script tool's entry point.
#include <cstdio>

int main() {
    std::puts("playtest " VENDANGE_VERSION);
    return 0;
}
