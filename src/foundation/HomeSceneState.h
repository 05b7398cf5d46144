#pragma once
// Set by the splash once the home scene's load is complete and cleared when the splash has gone;
// the home screen ignores the back key while it is set.

namespace pk {

struct HomeSceneState {
    static inline bool sceneLoading = true;
};

}  // namespace pk
