#pragma once
// A plain object made by its default constructor at first use. Main thread only, no lock.

namespace pk {

template <class T>
class Singleton {
  public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace pk
