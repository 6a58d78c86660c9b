#pragma once
#include "Failure.h"
#include <string>

// The message of the Failure that work raises, or "no failure".
template <class Work>
std::string FailureMessage(Work&& work)
{
    try {
        work();
    } catch (const Failure& failure) {
        return failure.message().toStdString();
    }
    return "no failure";
}
