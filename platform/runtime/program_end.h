#pragma once

namespace engine {

/// For main's return: `return engine::EndProgram(status);`. On a desktop returning from main ends the
/// process, and this only hands the status back; a browser page's program would stay loaded, idle, so
/// there this ends it and the page hears the status.
int EndProgram(int status);

}  // namespace engine
