// What an X window shows, as a PNG: cpu.sh keeps one of each stretch it measures.
// Usage: grab WINDOW_ID FILE.png
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/render/Canvas.h"

// Copies the window's pixels into a tightly packed ARGB buffer and hands that to the canvas's PNG
// writer. Exits with 2 for wrong usage and 1 for a failure.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: grab WINDOW_ID FILE.png\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "grab: no display\n");
        return 1;
    }
    // Base 0 accepts both decimal and 0x ids.
    Window w = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a)) return 1;
    XImage* img = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                            ZPixmap);
    if (!img) {
        std::fprintf(stderr, "grab: cannot read window %s\n", argv[1]);
        return 1;
    }
    // XGetPixel hides the image's own row padding and byte order, so each row here is exactly
    // width * 4 bytes. The top byte is forced to opaque: 0x00336699 becomes 0xFF336699.
    std::vector<std::uint32_t> px(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height));
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            px[static_cast<std::size_t>(y) * a.width + x] = static_cast<std::uint32_t>(XGetPixel(img, x, y)) | 0xFF000000u;
    // The pixels are copied by now, so the writer needs neither image nor display.
    XDestroyImage(img);
    XCloseDisplay(d);
    std::string error;
    if (!app::writeArgbPng(reinterpret_cast<const std::uint8_t*>(px.data()), a.width, a.height, a.width * 4, argv[2],
                           error)) {
        std::fprintf(stderr, "grab: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
