#pragma once

#include "dao/DatabaseError.h"

#include <exception>
#include <utility>

namespace gui {

// Runs one user action. An error of the data store (or any exception) ends
// the action there, silently, leaving the effects of the steps before it;
// nothing ever crosses the event loop or a call from QML.
template <class F>
bool garde(F &&action) noexcept
{
    try {
        std::forward<F>(action)();
        return true;
    } catch (const dao::DatabaseError &) {
    } catch (const std::exception &) {
    } catch (...) {
    }
    return false;
}

} // namespace gui
