#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace zorvers {

/// The labels that float over things of the world, nearer ones on top.
class UIInGame : public Component {
public:
    struct InGameUI {
        Ref<Object> trObject, trUI;
        Vec3 vOffset{0};
        /// Where it pointed last, which it keeps once its object is gone.
        Vec3 vWorldPos{0};
        float depth = 0;
    };

    static inline Ref<UIInGame> instance;

    Ref<Object> InGameUIRoot;
    std::vector<InGameUI> InGameUIs;

    /// Takes a label of that template from the pool.
    Ref<Object> AddInGameUI(std::string_view templatePath, Ref<Object> followed, Vec3 offset);
    void RemoveInGameUI(Ref<Object> followed);

    /// Ahead of the labels, so that one with a motion of its own has the last word.
    int UpdateOrder() const override { return -1; }

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void DropFinished();
};

void BuildUIInGame();

}  // namespace zorvers
