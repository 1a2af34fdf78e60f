"""Events in one folder through Linux inotify (ctypes, no extra package).

Polling would miss most saves: a document save lives for well under a
millisecond between the temp file's creation and its rename."""

import ctypes
import errno
import os
import select
import struct

IN_CLOSE_WRITE = 0x8
IN_CREATE = 0x100
IN_MOVED_TO = 0x80

_HEADER = struct.Struct("iIII")  # wd, mask, cookie, len
_libc = ctypes.CDLL(None, use_errno=True)


class FolderEvents:
    """Files created in, written in and renamed into `folder`, in order."""

    def __init__(self, folder):
        self._fd = _libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self._fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        if _libc.inotify_add_watch(self._fd, os.fsencode(folder), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO) < 0:
            err = ctypes.get_errno()
            os.close(self._fd)
            raise OSError(err, "inotify_add_watch " + folder)
        self._poll = select.poll()
        self._poll.register(self._fd, select.POLLIN)

    def close(self):
        os.close(self._fd)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def wait(self, timeout):
        """(mask, name) pairs that arrive within `timeout` seconds (maybe none)."""
        if not self._poll.poll(max(0, int(timeout * 1000))):
            return []
        try:
            data = os.read(self._fd, 1 << 16)
        except OSError as e:
            if e.errno == errno.EAGAIN:
                return []
            raise
        events, at = [], 0
        while at < len(data):
            _, mask, _, length = _HEADER.unpack_from(data, at)
            at += _HEADER.size
            name = data[at:at + length].rstrip(b"\0").decode(errors="replace")
            at += length
            events.append((mask, name))
        return events
