// The graphics drivers that a configuration can name, by their four-letter ids. Under X11 all that
// is left of them is whether they fill the screen.
#pragma once

constexpr int kVideoDriverSafe = 0x44585341;         // DXSA
constexpr int kVideoDriverAccelerated = 0x44584143;  // DXAC
constexpr int kVideoDriverSoftware = 0x4458534F;     // DXSO
constexpr int kVideoDriverWindow = 0x4458574E;       // DXWN
constexpr int kVideoDriverOverlay = 0x44584F56;      // DXOV
constexpr int kVideoDriverGdi = 0x47444942;          // GDIB

constexpr bool VideoDriverIsWindowed(int driver) {
    return driver == kVideoDriverWindow || driver == kVideoDriverOverlay ||
           driver == kVideoDriverGdi;
}

// The DirectX version that X11 stands in for, in 256ths.
constexpr int kDirectXVersion = 0x700;
