#pragma once

#include "content/frame/PersistentRoots.h"
#include "content/ui/Buttons.h"
#include "content/ui/Interface.h"
#include "game/frame/Script.h"
#include "support/GameFixture.h"

namespace velo {

/// Notes the messages that it is sent.
class Inbox : public Script {
public:
    int presses = 0;
    std::string typed;

    Inbox() {
        Answer("Pressed", &Inbox::Pressed);
        Answer("Typed", &Inbox::Typed);
    }

private:
    void Pressed() { ++presses; }
    void Typed(const std::string& text) { typed = text; }
};

/// The real game, in a scene that holds the interface and nothing else.
class InterfaceFixture : public GameFixture {
protected:
    void SetUp() override {
        Start("Empty");
        World::Current().LoadSceneNow("Interface", [this](Scene& scene) {
            AddPersistentRoots(scene);
            panel = AddInterface(scene);
            inbox = scene.AddWith<Inbox>("Inbox");
            flat = AddFlatRoot(scene, "Flat");
        });
    }

    /// In the middle of the screen, shown and ready.
    template <class T = UIButton>
    T& AddButton(const std::function<void(T&)>& setUp = [](T&) {}) {
        const auto build = [this, &setUp](Object& root) {
            setUp(AddUIButton<T>(root, "Go", {}, {"GO"}, &inbox->Owner(), "Pressed"));
        };
        T& button = *Instantiate({"Holder", build}, flat).template GetInChildren<T>();
        button.Show();
        RunFor(0.3f);
        return button;
    }

    Ref<Object> panel, flat;
    Ref<Inbox> inbox;
};

}  // namespace velo
