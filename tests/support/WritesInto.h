#pragma once
#include <dirent.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

// Whether the process has a file open in the folder (or below it): the file
// being written, named or not yet.
inline bool WritesInto(pid_t process, const std::string& folder)
{
    DIR* descriptors = opendir(("/proc/" + std::to_string(process) + "/fd").c_str());
    if (!descriptors)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(descriptors)) {
        char target[4096];
        const ssize_t length = readlinkat(dirfd(descriptors), entry->d_name, target, sizeof target - 1);
        if (length > 0 && std::string_view(target, static_cast<std::size_t>(length)).starts_with(folder + '/'))
            found = true;
    }
    closedir(descriptors);
    return found;
}
