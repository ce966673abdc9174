#include "platform/widgets/stage.h"

#include "platform/core/runtime.h"
#include "platform/core/static.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/pointer.h"

inline namespace Platform {
namespace {

using Detail::World;

Static<double> fixedTime;
Static<DrawList> picture;

// Components that start meanwhile join the back of the list, and wait for the next pass.
void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* wanted) {
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->IsRunning()) RunIsolated([&] { (component->*hook)(); });
    }
    std::erase_if(list, [wanted](const Ref<Component>& component) { return !component || !(*component.*wanted); });
}

}  // namespace

Stage::Stage() {
    Screen::OnChanged().Add(*this, [] {
        for (const Ref<Object>& root : Object::Roots()) root->UpdateSize();
        Invalidate();
    });
}

Stage::~Stage() {
    World& world = World::Get();
    world.closing = true;
    // The youngest goes first, so that the managers of the first scene outlast those who use them.
    while (!world.roots.empty()) world.roots.back()->DestroyNow();
}

void Stage::Step(double seconds) {
    World& world = World::Get();
    Runtime::BeginFrame(seconds);
    Scenes::AdvanceLoads();
    StartComponents();
    RunFixedSteps();
    RunHook(world.stepped, &Component::OnFrame, &Component::wantsFrames);
    Runtime::ResumeTasks();
    Tween::AdvanceAll();
    StartComponents();
    RunHook(world.lateStepped, &Component::OnLateFrame, &Component::wantsLateFrames);
    Layout::Update();

    Runtime::ResumeEndOfFrameTasks();
    DestroyDoomed();
    StartComponents();
    Layout::Update();
    Pointer::EndFrame();
    Runtime::EndFrame();
}

const DrawList* Stage::Draw() {
    if (!std::exchange(World::Get().pictureChanged, false)) return nullptr;
    picture->vertices.clear();
    picture->batches.clear();
    Canvas::Walk(Canvas::Purpose::Draw, [](Widget& widget, const Surface& surface) {
        Painter painter(*picture, surface);
        RunIsolated([&] { widget.Paint(painter); });
    });
    return &*picture;
}

void Stage::Invalidate() {
    World::Get().pictureChanged = true;
}

template <class Notify>
void Stage::NotifyAll(Notify notify) {
    for (const Ref<Object>& root : Object::Roots()) {
        if (!root) continue;
        for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
            if (component && component->GetObject().IsActive()) RunIsolated([&] { notify(*component); });
        }
    }
}

void Stage::Pause(bool paused) {
    if (paused) Pointer::Cancel();
    NotifyAll([paused](Component& component) { component.OnPause(paused); });
}

void Stage::Focus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnFocus(focused); });
}

void Stage::Quit() {
    if (std::exchange(World::Get().closing, true)) return;
    NotifyAll([](Component& component) { component.OnQuit(); });
}

bool Stage::IsClosing() {
    return World::Get().closing;
}

void Stage::StartComponents() {
    World& world = World::Get();
    for (std::size_t i = 0; i < world.toStart.size(); ++i) {
        const Ref<Component> component = world.toStart[i];
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        for (auto* list : {&world.fixedStepped, &world.stepped, &world.lateStepped}) list->push_back(component);
        RunIsolated([&] { component->OnStart(); });
    }
    world.toStart.clear();
}

void Stage::RunFixedSteps() {
    for (; *fixedTime + Time::FixedStep <= Time::Game(); *fixedTime += Time::FixedStep) {
        RunHook(World::Get().fixedStepped, &Component::OnFixedStep, &Component::wantsFixedSteps);
    }
}

void Stage::DestroyDoomed() {
    World& world = World::Get();
    while (!world.doomedObjects.empty() || !world.doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(world.doomedComponents, {})) {
            if (component) component->GetObject().RemoveComponentNow(*component);
        }
        for (const Ref<Object>& object : std::exchange(world.doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
}

}  // namespace Platform
