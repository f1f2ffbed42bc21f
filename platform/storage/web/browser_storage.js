// The data folder of a browser page (BrowserFileStore, browser_file_store.cpp), run before the program:
// the site's IndexedDB mounted at /data (IDBFS) and read in before main starts, written back out when
// the program has renamed a file into place, when it ends (its last saves are in by then, and a write
// its workers asked for may not have come through), and whenever the page is hidden or left, so that a
// save made just before the tab closes is kept. The site's lock on the folder (Web Locks) is taken first and
// held for as long as the page lives: a second tab finds the folder in use.
//
// Module['dataFolderLock']: 1 held, 2 another tab holds it, 0 no locks in this browser.
// Module['dataFolderWritten']() resolves once everything written so far is in the site's storage.
(function () {
  const kFolder = '/data';
  const kLockName = 'data-folder';
  // A tab that is being reloaded lets go of the lock only once it has gone.
  const kLockWaitMs = 3000;

  let writing = null;   // the promise of the write in progress
  let again = false;    // another write was asked for while one ran

  function write() {
    if (writing) {
      again = true;
      return writing;
    }
    writing = new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        if (error) err('data folder: could not write the browser storage: ' + error);
        resolve();
      });
    }).then(() => {
      writing = null;
      if (again) {
        again = false;
        return write();
      }
    });
    return writing;
  }
  Module['persistDataFolder'] = write;
  Module['dataFolderWritten'] = () => writing || Promise.resolve();

  function takeLock() {
    if (!navigator.locks) return Promise.resolve(0);
    return new Promise((resolve) => {
      const options = { mode: 'exclusive' };
      if (typeof AbortSignal.timeout === 'function') options.signal = AbortSignal.timeout(kLockWaitMs);
      else options.ifAvailable = true;
      navigator.locks.request(kLockName, options, (lock) => {
        if (!lock) return resolve(2);
        resolve(1);
        return new Promise(() => {});  // held until the page goes
      }).catch(() => resolve(2));      // timed out: another tab has it
    });
  }

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(() => {
    addRunDependency('data-folder');
    takeLock().then((state) => {
      Module['dataFolderLock'] = state;
      FS.mkdir(kFolder);
      // Another tab's folder is not read, nor ever written: the program only says it is in use.
      if (state === 2) return removeRunDependency('data-folder');
      FS.mount(IDBFS, {}, kFolder);
      FS.syncfs(true, (error) => {
        if (error) err('data folder: could not read the browser storage: ' + error);
        removeRunDependency('data-folder');
        const pageOnExit = Module['onExit'];
        Module['onExit'] = (status) => {
          write();
          if (pageOnExit) pageOnExit(status);
        };
        addEventListener('pagehide', write);
        document.addEventListener('visibilitychange', () => {
          if (document.visibilityState === 'hidden') write();
        });
      });
    });
  });
})();
