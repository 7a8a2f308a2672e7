#!/usr/bin/env python3
"""The account service as a player meets it when it fails: a proxy in front of the local server that passes each
request on, except those whose path ends in one of the fault file's endings, which it answers itself.

usage: failing_service.py <server port> <fault file> <request log>

Each line of the fault file is "<path ending> <fault>", and holds until the line is gone. The faults:
  refused  the service's refusal, "+++-1"
  rubbish  a whole page of somebody else's, that holds no line of the service's
  500      a server's error, which the game has always taken for a failure
It prints "listens on 127.0.0.1:<port>" once it takes connections, and appends "<path> <fault or pass>" to the request
log for each request, before it answers.
"""

import socket
import sys
import threading

server_port, fault_file, request_log = int(sys.argv[1]), sys.argv[2], sys.argv[3]
log_lock = threading.Lock()

ANSWERS = {
    "refused": (b"200 OK", b"+++-1\r\n"),
    "rubbish": (b"200 OK", b"<html><body><b>Warning</b>: the page has moved.</body></html>\r\n"),
    "500": (b"500 Internal Server Error", b"<html><body>Internal Server Error</body></html>\r\n"),
}


def fault_for(path):
    try:
        with open(fault_file) as faults:
            for line in faults:
                fields = line.split()
                if len(fields) == 2 and path.split("?")[0].endswith(fields[0]):
                    return fields[1]
    except FileNotFoundError:
        pass
    return None


def read_request(client):
    request = b""
    while b"\r\n\r\n" not in request:
        chunk = client.recv(65536)
        if not chunk:
            return None
        request += chunk
    return request


def pass_on(request):
    with socket.create_connection(("127.0.0.1", server_port), timeout=30) as upstream:
        upstream.sendall(request)
        reply = b""
        while chunk := upstream.recv(65536):
            reply += chunk
        return reply


def serve(client):
    with client:
        try:
            client.settimeout(30)
            request = read_request(client)
            if request is None:
                return
            path = request.split(b" ")[1].decode("latin-1")
            fault = fault_for(path)
            with log_lock, open(request_log, "a") as log:
                log.write(f"{path} {fault or 'pass'}\n")
            if fault in ANSWERS:
                status, body = ANSWERS[fault]
                client.sendall(b"HTTP/1.1 " + status + b"\r\nContent-Length: " + str(len(body)).encode() +
                               b"\r\nConnection: close\r\n\r\n" + body)
            else:
                client.sendall(pass_on(request))
        except OSError as error:
            print(f"failing_service: {error}", file=sys.stderr, flush=True)


listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(64)
print(f"listens on 127.0.0.1:{listener.getsockname()[1]}", flush=True)
while True:
    connection, _ = listener.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
