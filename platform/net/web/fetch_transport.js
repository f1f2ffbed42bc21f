// The page's side of FetchTransport (fetch_transport.cpp): transfers through the browser's fetch(),
// numbered by the transport, each kept here once it has ended until the transport has taken it in.
// Main thread only, as the transport is.
mergeInto(LibraryManager.library, {
  $fetchTransfers: {
    running: {},         // transfer by id
    finished: [],        // ids, in the order they ended
    kTimedOut: 1,
    kOverCap: 2,
    // How often the stall limit is looked at.
    kStallCheckMs: 1000,
  },

  fetch_transport_start__deps: ['$fetchTransfers'],
  // bodySize < 0: no body, a GET. headers: "Name: value" fields, one a line.
  fetch_transport_start: function (id, urlPointer, bodyPointer, bodySize, contentTypePointer, headersPointer,
                                   maxBodyBytes, timeoutMs, stallBytesPerSecond, stallMs) {
    const transfers = fetchTransfers;
    const url = UTF8ToString(urlPointer);
    let protocol;
    try {
      protocol = new URL(url).protocol;
    } catch (error) {
      return 0;
    }
    if (protocol !== 'http:' && protocol !== 'https:') return 0;

    const controller = new AbortController();
    const transfer = {
      status: 0, flags: 0, failure: '', chunks: [], received: 0, ended: false,
      abort: () => controller.abort(),
    };
    const end = (failure, flags) => {
      if (transfer.ended) return;
      transfer.ended = true;
      transfer.failure = failure;
      transfer.flags |= flags;
      clearTimeout(transfer.timer);
      clearInterval(transfer.stallTimer);
      if (failure) controller.abort();
      transfers.finished.push(id);
    };
    // The whole transfer's limit, and the stall limit: fewer than stallBytesPerSecond for stallMs.
    transfer.timer = setTimeout(() => end('Timeout was reached', transfers.kTimedOut), timeoutMs);
    const started = performance.now();
    let windowStart = started, receivedAtWindowStart = 0;
    transfer.stallTimer = setInterval(() => {
      const now = performance.now();
      if (now - windowStart < stallMs) return;
      if ((transfer.received - receivedAtWindowStart) * 1000 < stallBytesPerSecond * (now - windowStart)) {
        end('Operation too slow: less than ' + stallBytesPerSecond + ' bytes/sec transferred for ' +
            Math.round(stallMs / 1000) + ' seconds', transfers.kTimedOut);
        return;
      }
      windowStart = now;
      receivedAtWindowStart = transfer.received;
    }, Math.min(stallMs, transfers.kStallCheckMs));

    const headers = new Headers();
    try {
      for (const field of UTF8ToString(headersPointer).split('\n')) {
        const colon = field.indexOf(':');
        if (colon > 0) headers.append(field.slice(0, colon).trim(), field.slice(colon + 1).trim());
      }
    } catch (error) {
      return 0;  // a field the browser will not send as it is
    }
    const init = { signal: controller.signal, redirect: 'follow', credentials: 'omit', cache: 'no-store', headers };
    if (bodySize >= 0) {
      init.method = 'POST';
      headers.set('Content-Type', UTF8ToString(contentTypePointer));
      // A copy: a request's body may not be a view of the shared memory.
      init.body = HEAPU8.slice(bodyPointer, bodyPointer + bodySize);
    }
    const overCap = () => end('Response larger than ' + maxBodyBytes + ' bytes', transfers.kOverCap);
    fetch(url, init).then(async (response) => {
      transfer.status = response.status;
      const declared = Number(response.headers.get('Content-Length'));
      if (declared > maxBodyBytes) return overCap();
      if (!response.body) return end('', 0);
      const reader = response.body.getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (transfer.ended) return;
        if (done) return end('', 0);
        if (transfer.received + value.length > maxBodyBytes) return overCap();
        transfer.chunks.push(value);
        transfer.received += value.length;
      }
    }).catch((error) => end(String((error && error.message) || error || 'network error'), 0));
    transfers.running[id] = transfer;
    return 1;
  },

  fetch_transport_abort__deps: ['$fetchTransfers'],
  fetch_transport_abort: function (id) {
    const transfer = fetchTransfers.running[id];
    if (transfer && !transfer.ended) {
      transfer.ended = true;
      clearTimeout(transfer.timer);
      clearInterval(transfer.stallTimer);
      transfer.abort();
    }
    delete fetchTransfers.running[id];
  },

  fetch_transport_next_finished__deps: ['$fetchTransfers'],
  fetch_transport_next_finished: function () {
    return fetchTransfers.finished.length ? fetchTransfers.finished.shift() : 0;
  },

  fetch_transport_status__deps: ['$fetchTransfers'],
  fetch_transport_status: function (id) {
    return fetchTransfers.running[id].status;
  },

  fetch_transport_flags__deps: ['$fetchTransfers'],
  fetch_transport_flags: function (id) {
    return fetchTransfers.running[id].flags;
  },

  fetch_transport_body_size__deps: ['$fetchTransfers'],
  fetch_transport_body_size: function (id) {
    const transfer = fetchTransfers.running[id];
    return transfer.failure ? 0 : transfer.received;
  },

  fetch_transport_copy_body__deps: ['$fetchTransfers'],
  fetch_transport_copy_body: function (id, destination) {
    let at = destination;
    for (const chunk of fetchTransfers.running[id].chunks) {
      HEAPU8.set(chunk, at);
      at += chunk.length;
    }
  },

  fetch_transport_failure_size__deps: ['$fetchTransfers'],
  fetch_transport_failure_size: function (id) {
    return lengthBytesUTF8(fetchTransfers.running[id].failure);
  },

  fetch_transport_copy_failure__deps: ['$fetchTransfers'],
  fetch_transport_copy_failure: function (id, destination, size) {
    stringToUTF8(fetchTransfers.running[id].failure, destination, size);
  },

  fetch_transport_forget__deps: ['$fetchTransfers'],
  fetch_transport_forget: function (id) {
    delete fetchTransfers.running[id];
  },
});
