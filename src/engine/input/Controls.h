#pragma once

#include <optional>
#include <string_view>

// The keys, buttons and sticks of the input devices. A key is a position on the keyboard, numbered as the
// USB standard does, so W, A, S and D form the same cluster on every layout.

// clang-format off
#define INPUT_KEYS(KEY) \
    KEY(A, 4) KEY(B, 5) KEY(C, 6) KEY(D, 7) KEY(E, 8) KEY(F, 9) KEY(G, 10) KEY(H, 11) KEY(I, 12) KEY(J, 13) KEY(K, 14) KEY(L, 15) \
    KEY(M, 16) KEY(N, 17) KEY(O, 18) KEY(P, 19) KEY(Q, 20) KEY(R, 21) KEY(S, 22) KEY(T, 23) KEY(U, 24) KEY(V, 25) KEY(W, 26) \
    KEY(X, 27) KEY(Y, 28) KEY(Z, 29) \
    KEY(Digit1, 30) KEY(Digit2, 31) KEY(Digit3, 32) KEY(Digit4, 33) KEY(Digit5, 34) KEY(Digit6, 35) KEY(Digit7, 36) \
    KEY(Digit8, 37) KEY(Digit9, 38) KEY(Digit0, 39) \
    KEY(Enter, 40) KEY(Escape, 41) KEY(Backspace, 42) KEY(Tab, 43) KEY(Space, 44) KEY(Minus, 45) KEY(Equals, 46) \
    KEY(LeftBracket, 47) KEY(RightBracket, 48) KEY(Backslash, 49) KEY(Semicolon, 51) KEY(Quote, 52) KEY(BackQuote, 53) \
    KEY(Comma, 54) KEY(Period, 55) KEY(Slash, 56) KEY(CapsLock, 57) \
    KEY(F1, 58) KEY(F2, 59) KEY(F3, 60) KEY(F4, 61) KEY(F5, 62) KEY(F6, 63) KEY(F7, 64) KEY(F8, 65) KEY(F9, 66) KEY(F10, 67) \
    KEY(F11, 68) KEY(F12, 69) KEY(PrintScreen, 70) KEY(Pause, 72) KEY(Insert, 73) KEY(Home, 74) KEY(PageUp, 75) \
    KEY(Delete, 76) KEY(End, 77) KEY(PageDown, 78) KEY(Right, 79) KEY(Left, 80) KEY(Down, 81) KEY(Up, 82) \
    KEY(KeypadDivide, 84) KEY(KeypadMultiply, 85) KEY(KeypadMinus, 86) KEY(KeypadPlus, 87) KEY(KeypadEnter, 88) \
    KEY(Keypad1, 89) KEY(Keypad2, 90) KEY(Keypad3, 91) KEY(Keypad4, 92) KEY(Keypad5, 93) KEY(Keypad6, 94) KEY(Keypad7, 95) \
    KEY(Keypad8, 96) KEY(Keypad9, 97) KEY(Keypad0, 98) KEY(KeypadPeriod, 99) \
    KEY(LeftControl, 224) KEY(LeftShift, 225) KEY(LeftAlt, 226) KEY(RightControl, 228) KEY(RightShift, 229) \
    KEY(RightAlt, 230)

enum class Key {
#define INPUT_KEY_VALUE(name, code) name = code,
    INPUT_KEYS(INPUT_KEY_VALUE)
#undef INPUT_KEY_VALUE
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

// The face buttons are named by the common layout: A below, B right, X left, Y above.
enum class PadButton { A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LB, RB, Up, Down, Left, Right };

// Sticks run from -1 to 1, right and up positive; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LT, RT };

enum class ControllerType { Keyboard, Mouse, Joystick, Touch };

constexpr int KeyCount = 256;
constexpr int MouseButtonCount = 3;
constexpr int PadButtonCount = 15;
constexpr int PadAxisCount = 6;

// The names are those of the enumerators.
std::optional<Key> KeyNamed(std::string_view aName);
std::optional<MouseButton> MouseButtonNamed(std::string_view aName);
std::optional<PadButton> PadButtonNamed(std::string_view aName);
std::optional<PadAxis> PadAxisNamed(std::string_view aName);
std::string_view NameOf(ControllerType aType);
