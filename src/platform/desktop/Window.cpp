#include "platform/Window.h"

#include <GL/freeglut.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace sonavo {
namespace {

constexpr int windowPosition = 25;
constexpr double farthestDepth = 16;

void (*OnInput)(const InputRec&);
void (*OnTimer)();
/// A window manager may grant another height than was asked for.
int ActualHeight = windowHeight;
bool RightButtonHeld = false;

Key KeyOfCharacter(unsigned char character) {
    switch (character) {
        case '\r':
        case '\n': return Key::enter;
        case '\t': return Key::tab;
        case '\b': return Key::backspace;
        case 27: return Key::escape;
        case 127: return Key::del;
        default: return character < ' ' ? Key::other : Key::character;
    }
}

Key KeyOfSpecial(int special) {
    switch (special) {
        case GLUT_KEY_LEFT: return Key::left;
        case GLUT_KEY_RIGHT: return Key::right;
        case GLUT_KEY_UP: return Key::up;
        case GLUT_KEY_DOWN: return Key::down;
        default: return Key::other;
    }
}

void ReportKey(Key key, unsigned char character) {
    OnInput({.Kind = InputKindEnum::key, .PressedKey = key, .Character = static_cast<char>(character)});
}

void ReportPointer(InputKindEnum kind, int x, int y) { OnInput({kind, {x, ActualHeight - y}, RightButtonHeld}); }

void HandleSpecialKey(int special, int /*x*/, int /*y*/) {
    // Shift, Control and their like are reported above this code, and are no key strokes of their own.
    if (special <= GLUT_KEY_INSERT) ReportKey(KeyOfSpecial(special), 0);
}

void HandleMouse(int button, int state, int x, int y) {
    if (button != GLUT_LEFT_BUTTON && button != GLUT_RIGHT_BUTTON) return;
    RightButtonHeld = button == GLUT_RIGHT_BUTTON;
    ReportPointer(state == GLUT_DOWN ? InputKindEnum::press : InputKindEnum::release, x, y);
}

void HandleEntry(int state) {
    if (state == GLUT_LEFT) ReportPointer(InputKindEnum::hover, -1, -1);
}

void HandleReshape(int width, int height) {
    ActualHeight = height;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, 0, farthestDepth);
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace

void OpenWindow(const std::string& title, void (*onInput)(const InputRec&)) {
    OnInput = onInput;
    std::string name = title;
    char* arguments[] = {name.data(), nullptr};
    int argumentCount = 1;
    glutInit(&argumentCount, arguments);
    glutInitDisplayMode(GLUT_RGBA | GLUT_ALPHA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(windowWidth, windowHeight);
    glutInitWindowPosition(windowPosition, windowPosition);
    glutCreateWindow(title.c_str());
    HandleReshape(windowWidth, windowHeight);

    // The timer draws twenty frames a second. An extra one for an uncovered window would be an extra tick.
    glutDisplayFunc([] {});
    glutReshapeFunc(HandleReshape);
    glutKeyboardFunc([](unsigned char character, int, int) { ReportKey(KeyOfCharacter(character), character); });
    glutSpecialFunc(HandleSpecialKey);
    glutMouseFunc(HandleMouse);
    glutMotionFunc([](int x, int y) { ReportPointer(InputKindEnum::drag, x, y); });
    glutPassiveMotionFunc([](int x, int y) { ReportPointer(InputKindEnum::hover, x, y); });
    glutEntryFunc(HandleEntry);
}

void StartTimer(int delayMs, void (*onTimer)()) {
    OnTimer = onTimer;
    glutTimerFunc(
        delayMs, [](int) { OnTimer(); }, 0);
}

void RunEventLoop() {
    glutMainLoop();
    std::exit(0);
}

int ElapsedMs() { return glutGet(GLUT_ELAPSED_TIME); }

void SleepMs(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace sonavo
