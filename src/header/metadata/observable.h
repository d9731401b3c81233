#pragma once

#include <vector>

namespace odentra {

/// The listener list of a processing state. Listeners are not owned, must leave before they or
/// the state die, and stay with their state when it is copied or assigned.
template <typename State>
class Observable {
public:
    class IListener {
    public:
        virtual void OnInfosChanged(const State& state, int argument) = 0;

    protected:
        ~IListener() = default;
    };

    void AddListener(IListener* listener) { listeners_.push_back(listener); }
    void RemoveListener(IListener* listener) { std::erase(listeners_, listener); }

    /// Calls the listeners in the order in which they were added.
    void NotifyListeners(int argument) const {
        for (IListener* listener : listeners_) {
            listener->OnInfosChanged(static_cast<const State&>(*this), argument);
        }
    }

protected:
    Observable() = default;
    Observable(const Observable&) {}
    Observable& operator=(const Observable&) { return *this; }
    ~Observable() = default;

private:
    std::vector<IListener*> listeners_;
};

}  // namespace odentra
