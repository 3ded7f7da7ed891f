// Draws the game's icon from its SVG into a PNG of a given size, with the same rasteriser the game draws its
// icons with, so that the desktop's icon and the game's own art look alike.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon-render SVG SIZE PNG\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size <= 0) {
        std::fprintf(stderr, "icon-render: the size must be a positive number of pixels\n");
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* image = in != nullptr ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in != nullptr) {
        SDL_RWclose(in);
    }
    if (image == nullptr) {
        std::fprintf(stderr, "icon-render: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const bool written = IMG_SavePNG(image, argv[3]) == 0;
    SDL_FreeSurface(image);
    if (!written) {
        std::fprintf(stderr, "icon-render: cannot write %s: %s\n", argv[3], SDL_GetError());
        return 1;
    }
    return 0;
}
