"""A local FTP server for the download tests, on a port the system picks.

Writes the port to --port-file once it listens. Anonymous read-only by default; with --user
only that login is accepted. With --die-after N the process ends abruptly once N bytes of file
data have been sent, as a server that stops in the middle of a transfer. With --hostile the
listings also name files that would lead out of the client's folder. With --bad-names the
listings also name files with a carriage return or a line feed in their names. With --trickle S
file data goes out two bytes at a time, one send every S seconds, as a server that never quite
stops.
"""
import argparse
import logging
import os
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer, ThreadedFTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--user")
    parser.add_argument("--password", default="")
    parser.add_argument("--die-after", type=int, default=0)
    parser.add_argument("--hostile", action="store_true")
    parser.add_argument("--bad-names", action="store_true")
    parser.add_argument("--trickle", type=float, default=0)
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    if args.user:
        authorizer.add_user(args.user, args.password, args.root)
    else:
        authorizer.add_anonymous(args.root)

    class Dtp(DTPHandler):
        sent = 0

        def send(self, data):
            if args.trickle and self.file_obj is not None:
                time.sleep(args.trickle)
                data = data[:2]
            count = super().send(data)
            Dtp.sent += count or 0
            if args.die_after and Dtp.sent >= args.die_after:
                os._exit(0)
            return count

    class HostileFS(AbstractedFS):
        names = ["../evil.txt", "a/b.txt", "/tmp/evil.txt", "..%2Fevil.txt", "back\\slash.txt",
                 "bell\x07.txt", ".", ".."]

        def format_list(self, basedir, listing, ignore_err=True):
            yield from super().format_list(basedir, listing, ignore_err)
            for name in self.names if args.hostile else []:
                line = "-rw-r--r--   1 owner    group          10 Jan 01 00:00 %s\r\n" % name
                yield line.encode("utf8")
            if args.bad_names:
                for name in ["carriage\rreturn.txt", "line\nfeed.txt"]:
                    line = "-rw-r--r--   1 owner    group          10 Jan 01 00:00 %s\r\n" % name
                    yield line.encode("utf8")

    class Handler(FTPHandler):
        dtp_handler = Dtp
        use_sendfile = False
        if args.hostile or args.bad_names:
            abstracted_fs = HostileFS

    Handler.authorizer = authorizer
    logging.basicConfig(level=logging.ERROR)
    server = (ThreadedFTPServer if args.trickle else FTPServer)(("127.0.0.1", 0), Handler)
    temp = args.port_file + ".tmp"
    with open(temp, "w") as f:
        f.write(str(server.socket.getsockname()[1]))
    os.rename(temp, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
