#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brontel::bench {

// Fixtures of the windowed benchmarks are destroyed here, by main, while the QApplication
// still exists. As function statics they were destroyed after it, and a widget destroyed
// without its application crashes the program at exit.
std::vector<std::function<void()>>& applicationFixtureEnds();

inline void destroyApplicationFixtures() {
    auto& ends = applicationFixtureEnds();
    while (!ends.empty()) {
        const std::function<void()> end = std::move(ends.back());
        ends.pop_back();
        end();
    }
}

// One fixture of type T made with `args` on first use, shared by the cases that use it.
template <typename T, auto... args>
T& applicationFixture() {
    static T* fixture = [] {
        auto owned = std::make_shared<T>(args...);
        applicationFixtureEnds().push_back([owned]() mutable { owned.reset(); });
        return owned.get();
    }();
    return *fixture;
}

}  // namespace brontel::bench
