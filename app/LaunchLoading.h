#pragma once
// The launch's loading phase. The loading popup (not built yet) sets the
// stored `loadFinish` to 0 when it opens and to 1 when it closes, which
// resumes the board and starts the first-play guide. Until it exists, the
// hosts mark the launch as loading before the first scene and as loaded once
// its first frame has run.
namespace lumora::app {

void BeginLaunchLoading();
void FinishLaunchLoading();

} // namespace lumora::app
