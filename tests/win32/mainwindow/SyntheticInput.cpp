/*
 * Builds input with SendInput so the system queues it as a real mouse or keyboard would. Pointer
 * moves use absolute coordinates over the whole virtual desktop, while button presses carry no
 * position and act wherever the pointer already is, so a drag is a move, a press, a second move
 * and a release. Key taps send every down and up in one SendInput call. BackgroundScript runs a
 * function on its own thread and joins it on destruction, and InMoveLoop asks the system whether a
 * thread is in its move or size loop.
 */
#include "SyntheticInput.h"

namespace tintara::test {
namespace {

// The default point is only read for absolute moves; button events send it unconverted with no
// move flag.
void SendMouse(DWORD flags, POINT screen = {0, 0}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if ((flags & MOUSEEVENTF_ABSOLUTE) != 0) {
    // Absolute positions run from 0 to 65535 across the whole virtual screen.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    // MulDiv scales the offset from the virtual screen's left edge so that x = left + width - 1
    // becomes 65535.
    input.mi.dx = MulDiv(screen.x - left, 65535, width - 1);
    input.mi.dy = MulDiv(screen.y - top, 65535, height - 1);
  }
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// Left, and any value not listed, gives the left button.
DWORD DownFlag(Button button) {
  switch (button) {
    case Button::Right:
      return MOUSEEVENTF_RIGHTDOWN;
    case Button::Middle:
      return MOUSEEVENTF_MIDDLEDOWN;
    case Button::Left:
      break;
  }
  return MOUSEEVENTF_LEFTDOWN;
}

DWORD UpFlag(Button button) {
  switch (button) {
    case Button::Right:
      return MOUSEEVENTF_RIGHTUP;
    case Button::Middle:
      return MOUSEEVENTF_MIDDLEUP;
    case Button::Left:
      break;
  }
  return MOUSEEVENTF_LEFTUP;
}

}  // namespace

void MovePointerTo(POINT screen) {
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK, screen);
}

void PressButton(Button button) {
  SendMouse(DownFlag(button));
}

void ReleaseButton(Button button) {
  SendMouse(UpFlag(button));
}

void TapKey(WORD virtualKey) {
  INPUT inputs[2]{};
  inputs[0].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = virtualKey;
  inputs[1] = inputs[0];
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  // Both events go in one call, so no other input is queued between the down and the up.
  SendInput(2, inputs, sizeof inputs[0]);
}

// The order is modifier down, key down, key up, modifier up, so the key is seen only while the
// modifier is held.
void TapKeyWith(WORD modifier, WORD virtualKey) {
  INPUT inputs[4]{};
  for (INPUT& input : inputs) input.type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = modifier;
  inputs[1].ki.wVk = virtualKey;
  inputs[2].ki.wVk = virtualKey;
  inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
  inputs[3].ki.wVk = modifier;
  inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(4, inputs, sizeof inputs[0]);
}

void TapKeyWithControl(WORD virtualKey) {
  TapKeyWith(VK_CONTROL, virtualKey);
}

// The thread starts inside the constructor; stop_ and finished_ are declared before thread_, so
// they are initialized before the script can read them.
BackgroundScript::BackgroundScript(std::function<void(const std::atomic<bool>& stop)> script)
    : thread_([this, script = std::move(script)] {
        script(stop_);
        finished_ = true;
      }) {}

// The destructor waits for the script to return, so the script has to poll stop to end promptly.
BackgroundScript::~BackgroundScript() {
  stop_ = true;
  thread_.join();
}

bool InMoveLoop(DWORD threadId) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // The result is false if GetGUIThreadInfo fails.
  return GetGUIThreadInfo(threadId, &info) && (info.flags & GUI_INMOVESIZE) != 0;
}

}  // namespace tintara::test
