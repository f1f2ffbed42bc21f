#include "platform/storage/save_failure.h"

#include <errno.h>

#include <system_error>

namespace engine {

SaveFailure SaveFailureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // a file size limit: to the player the same as a full disk
            return SaveFailure::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveFailure::NoPermission;
        default:
            return SaveFailure::Other;
    }
}

std::string SaveErrorText(int error) {
    // The only loops our paths meet are links we refused to follow.
    if (error == ELOOP) return "a symbolic link, which is not followed inside the data folder";
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace engine
