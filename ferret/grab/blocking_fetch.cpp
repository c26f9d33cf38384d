/*
 * Drives one CHttpTransfer through connect, send and receive on a blocking socket, turning each
 * socket result into a transfer call until the transfer reports finished.
 */
#include "grab/blocking_fetch.h"

#include "base/journal.h"
#include "grab/stream_socket.h"

void RunBlockingTransfer(CHttpTransfer& transfer, CStreamSocket& socket, int readTimeoutSeconds) {
  const int timeoutMs = readTimeoutSeconds * 1000;
  const CHttpTarget& target = transfer.Target();
  transfer.SetState(CHttpTransfer::kConnecting);
  Journal().Log(CJournal::kInfo, "Connecting to %s", target.host.c_str());
  // A failed connect fails the transfer and returns without sending.
  if (const int error = socket.Connect(target.host, target.port, timeoutMs); error != 0) {
    Journal().Log(CJournal::kInfo, "Error on connect %d", error);
    transfer.Fail(error);
    return;
  }
  transfer.SetState(CHttpTransfer::kConnected);
  // A send error is only journalled; the following receive then decides the outcome.
  if (socket.Send(transfer.Request()) != 0) Journal().Log(CJournal::kInfo, "Error on send");
  char buffer[4096];
  while (!transfer.IsFinished()) {
    const long count = socket.Receive(buffer, sizeof buffer, timeoutMs);
    // Receive returns an error negated, so -count is the error code; zero means the server closed
    // the connection.
    if (count < 0) {
      transfer.Fail(static_cast<int>(-count));
    } else if (count == 0) {
      transfer.Close();
    } else {
      transfer.Receive(std::string_view(buffer, static_cast<std::size_t>(count)));
    }
  }
}
