// The game's page: checks that the browser can run it, shows a bar while the program and its files
// arrive, and starts the program with the page address's query as its command line:
//   index.html?autoplay&seed=7&fixed-dt=0.016667   runs as   pello --autoplay --seed=7 --fixed-dt=0.016667
// The content server is the page's own site (cdn/html5-common/ beside the page) unless the query names
// one; the language is the browser's unless it names one. A replay it names (replay=runs/best.replay) is
// a file of the page's own site, fetched and put into the program's file system before main runs.
//
// For scripts driving the page (tools/web/test), window.pello holds what the program printed (output),
// its --summary once printed (summary), its exit status once it has ended (exitStatus), when its first
// frame had run (firstFrameMs, from the page's start), and dataFolderWritten(), which resolves once the
// saves so far are in the browser's storage.
'use strict';

(() => {
  const kProgram = 'pello.js';
  const kWasm = 'pello.wasm';
  const kContentPath = 'cdn/html5-common/';
  const kReplayFolder = '/replays';

  const kTexts = {
    en: {
      missing: 'Pello cannot run in this browser: it lacks ',
      isolation: 'This page must be served with cross-origin isolation (COOP and COEP headers).',
      ended: 'Pello has ended. Reload the page to play again.',
      failed: 'Pello stopped with an error. Reload the page to try again.',
    },
    ko: {
      missing: '이 브라우저에서는 Pello를 실행할 수 없어요. 없는 기능: ',
      isolation: '이 페이지는 교차 출처 격리(COOP, COEP 헤더)와 함께 제공되어야 해요.',
      ended: 'Pello가 끝났어요. 다시 하려면 페이지를 새로 고치세요.',
      failed: '오류로 Pello가 멈췄어요. 페이지를 새로 고쳐 다시 시도하세요.',
    },
    ja: {
      missing: 'このブラウザでは Pello を実行できません。足りない機能：',
      isolation: 'このページはクロスオリジン分離（COOP と COEP ヘッダー）付きで配信する必要があります。',
      ended: 'Pello は終了しました。もう一度遊ぶにはページを再読み込みしてください。',
      failed: 'エラーで Pello が止まりました。ページを再読み込みしてください。',
    },
    'zh-TW': {
      missing: '此瀏覽器無法執行 Pello，缺少：',
      isolation: '此頁面必須以跨來源隔離（COOP 與 COEP 標頭）提供。',
      ended: 'Pello 已結束。重新載入頁面即可再玩。',
      failed: 'Pello 因錯誤而停止。請重新載入頁面。',
    },
    'zh-CN': {
      missing: '此浏览器无法运行 Pello，缺少：',
      isolation: '此页面必须以跨源隔离（COOP 和 COEP 标头）提供。',
      ended: 'Pello 已结束。刷新页面即可再玩。',
      failed: 'Pello 因错误而停止。请刷新页面。',
    },
  };

  const query = new URLSearchParams(location.search);
  const texts = textsFor(query.get('language') || navigator.language || 'en');
  const page = (window.pello = { output: [], summary: null, exitStatus: null, firstFrameMs: null });
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');

  function textsFor(tag) {
    const lower = tag.toLowerCase();
    if (lower.startsWith('ko')) return kTexts.ko;
    if (lower.startsWith('ja')) return kTexts.ja;
    if (/^zh-(tw|hk|mo|hant)/.test(lower)) return kTexts['zh-TW'];
    if (lower.startsWith('zh')) return kTexts['zh-CN'];
    return kTexts.en;
  }

  function showMessage(text) {
    loading.hidden = true;
    const message = document.getElementById('message');
    message.textContent = text;
    message.hidden = false;
  }

  // What the browser lacks of what the program needs; a page that is not cross-origin isolated is
  // given no SharedArrayBuffer whatever the browser, which the host has to mend (isolation).
  function missingFeatures() {
    const missing = [];
    if (typeof WebAssembly !== 'object') missing.push('WebAssembly');
    if (window.crossOriginIsolated && typeof SharedArrayBuffer !== 'function') missing.push('SharedArrayBuffer');
    return missing;
  }

  // The replay the query names, as its address (null when it is none) and the file the program reads it
  // from (its name kept, for the program's messages); null when the query names no replay.
  function namedReplay() {
    if (!query.get('replay')) return null;
    let address = null;
    try {
      address = new URL(query.get('replay'), location.href);
    } catch (error) {
      // the program finds no file and says so
    }
    const name = address ? address.pathname.split('/').pop() : '';
    return { address, file: kReplayFolder + '/' + (name && !name.startsWith('.') ? name : 'replay') };
  }

  // The replay's bytes, or null when they cannot be had: then the program finds no file and says so. Only
  // the page's own site is asked, whatever the query says.
  async function fetchReplay(address) {
    if (!address || address.origin !== location.origin) {
      console.error('pello: a replay must be a file of this site, not ' + query.get('replay'));
      return null;
    }
    try {
      const response = await fetch(address, { credentials: 'same-origin' });
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return new Uint8Array(await response.arrayBuffer());
    } catch (error) {
      console.error('pello: could not fetch the replay ' + address + ': ' + error.message);
      return null;
    }
  }

  // Puts the replay into the program's file system; main waits for it.
  function replayWriter(replay) {
    const bytes = fetchReplay(replay.address);
    return () => {
      Module.addRunDependency('replay');
      bytes.then((content) => {
        if (content) {
          Module.FS.mkdir(kReplayFolder);
          Module.FS.writeFile(replay.file, content);
        }
        Module.removeRunDependency('replay');
      });
    };
  }

  // The query as the program's flags: "name" is a switch, "name=value" a flag with its value; a replay
  // is read from where the page put it.
  function programArguments(replay) {
    const args = [];
    for (const [name, value] of query) {
      if (name === 'replay' && replay) args.push('--replay=' + replay.file);
      else args.push(value === '' ? '--' + name : '--' + name + '=' + value);
    }
    if (!query.has('content-server')) args.push('--content-server=' + new URL(kContentPath, location.href));
    return args;
  }

  // How much of the program and its files has arrived: the WebAssembly as it streams in, the files as
  // their package reports.
  const arrived = { wasm: 0, wasmTotal: 0, data: 0, dataTotal: 0 };
  function showProgress() {
    const total = arrived.wasmTotal + arrived.dataTotal;
    const share = total > 0 ? Math.min(1, (arrived.wasm + arrived.data) / total) : 0;
    progress.style.width = (share * 100).toFixed(1) + '%';
    loading.setAttribute('aria-valuenow', String(Math.round(share * 100)));
  }

  // The program's WebAssembly compiled as it streams in, its bytes counted on the way.
  function instantiateWasm(imports, receiveInstance) {
    fetch(kWasm, { credentials: 'same-origin' })
      .then((response) => {
        if (!response.ok) throw new Error(kWasm + ': HTTP ' + response.status);
        const encoded = response.headers.get('Content-Encoding');
        arrived.wasmTotal = encoded ? 0 : Number(response.headers.get('Content-Length')) || 0;
        const reader = response.body.getReader();
        const counted = new ReadableStream({
          async pull(controller) {
            const { done, value } = await reader.read();
            if (done) return controller.close();
            arrived.wasm += value.length;
            showProgress();
            controller.enqueue(value);
          },
        });
        const headers = { 'Content-Type': 'application/wasm' };
        return WebAssembly.instantiateStreaming(new Response(counted, { headers }), imports);
      })
      .then((result) => receiveInstance(result.instance, result.module))
      .catch((error) => {
        console.error(String(error));
        showMessage(texts.failed);
      });
    return {};
  }

  function start() {
    const missing = missingFeatures();
    if (missing.length) return showMessage(texts.missing + missing.join(', ') + '.');
    if (!window.crossOriginIsolated) return showMessage(texts.isolation);

    const replay = namedReplay();
    window.Module = {
      arguments: programArguments(replay),
      canvas: document.getElementById('canvas'),
      instantiateWasm,
      print(line) {
        console.log(line);
        page.output.push(line);
        if (line.startsWith('{')) {
          try {
            page.summary = JSON.parse(line);
          } catch (error) {
            // not the summary
          }
        }
      },
      printErr(line) {
        console.warn(line);
      },
      setStatus(status) {
        const counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status);
        if (counts) {
          arrived.data = Number(counts[1]);
          arrived.dataTotal = Number(counts[2]);
          showProgress();
        }
      },
      preRun: replay ? [replayWriter(replay)] : [],
      postRun: [
        () => {
          loading.hidden = true;
          // The program's loop ticks first in each animation frame: this runs once its first frame has.
          requestAnimationFrame(() => {
            page.firstFrameMs = performance.now();
          });
        },
      ],
      onExit(status) {
        page.exitStatus = status;
        // A launch that only reports (a bot's session, the summary) leaves its last frame showing.
        if (!query.has('summary')) showMessage(status === 0 ? texts.ended : texts.failed);
      },
      onAbort(what) {
        page.exitStatus = page.exitStatus ?? 1;
        console.error('Pello stopped: ' + what);
        showMessage(texts.failed);
      },
    };
    page.dataFolderWritten = () => (window.Module.dataFolderWritten ? window.Module.dataFolderWritten() : Promise.resolve());

    const script = document.createElement('script');
    script.src = kProgram;
    document.body.appendChild(script);
  }

  start();
})();
