// Program entry point: the process-wide objects around one run of the application.
#include "MainApp.h"
#include "ProcessObjects.h"

#include "HeapCheck.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int status = 0;
    {
        CProcessObjects objects;
        status = objects.App().Run();
    }
    // Under the tests, the heaps are validated once the teardown has run.
    return heapcheck::ExitCheckedIfAsked(status);
}
