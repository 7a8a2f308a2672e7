#pragma once

// The engine knows a key by its place: the PC keyboard's scan code (set 1), plus 0x80 for an extended key.
// These are the ones that code asks for; the key bindings have names for all.

constexpr int kScanCodes = 256;

constexpr int kScanEscape = 0x01;
constexpr int kScanBackspace = 0x0E;
constexpr int kScanTab = 0x0F;
constexpr int kScanEnter = 0x1C;
constexpr int kScanLeftCtrl = 0x1D;
constexpr int kScanLeftShift = 0x2A;
constexpr int kScanComma = 0x33;
constexpr int kScanPeriod = 0x34;
constexpr int kScanRightShift = 0x36;
constexpr int kScanLeftAlt = 0x38;
constexpr int kScanSpace = 0x39;
constexpr int kScanKeypadUp = 0x48;
constexpr int kScanKeypadLeft = 0x4B;
constexpr int kScanKeypadRight = 0x4D;
constexpr int kScanKeypadDown = 0x50;
constexpr int kScanRightCtrl = 0x9D;
constexpr int kScanRightAlt = 0xB8;
constexpr int kScanPause = 0xC5;
constexpr int kScanHome = 0xC7;
constexpr int kScanUp = 0xC8;
constexpr int kScanLeft = 0xCB;
constexpr int kScanRight = 0xCD;
constexpr int kScanEnd = 0xCF;
constexpr int kScanDown = 0xD0;
constexpr int kScanDelete = 0xD3;

namespace host {

// The scan code of a key of the window system; 0 when it has none.
int TranslateScanCode(int systemCode);

}  // namespace host
