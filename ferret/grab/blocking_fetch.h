// One transfer run to its end over a blocking stream socket, for ferret-cli: the same
// transfer core as the program's window-message client, driven by waits instead of messages.
#pragma once

#include "grab/http_transfer.h"

class CStreamSocket;

// Connects, sends the request and receives until the server closes or the transfer fails.
// A wait longer than `readTimeoutSeconds` for any bytes fails the transfer (kErrorNoAnswer,
// or kErrorTimedOut while connecting).
void RunBlockingTransfer(CHttpTransfer& transfer, CStreamSocket& socket, int readTimeoutSeconds);
